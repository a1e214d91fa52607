// The geometry painter preview, the texture slot preview and the 1:1 split preview.

#include "engine/image/MP_PreviewRender.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_RenderCommon.h"
#include "engine/image/MP_Samplers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Sampling position of rectangle pixel k (m) in a picture of n columns (rows).
inline float samplePosX(int k, int rectWidth, int n)
{
    // Pixel k of a rectangle rw wide maps to k x n / (rw + 1), so positions run from 0 to n x (rw
    // - 1) / (rw + 1) and never reach column n. For rw 99 and n 200, pixel 50 samples at 100.
    return static_cast<float>(k) * (1.0f / static_cast<float>(rectWidth + 1)) * static_cast<float>(n);
}
// The same mapping for rows, written as a division: for rh 99 and n 200, row 98 samples at 196.
inline float samplePosY(int m, int rectHeight, int n)
{
    return static_cast<float>(m) / static_cast<float>(rectHeight + 1) * static_cast<float>(n);
}

struct GeometryJob {
    std::uint32_t* view;
    int viewWidth;
    const std::uint16_t* image;
    int imageWidth, imageHeight;
    MP_FitRect rect;
    bool withRow;
    int v;  // overlay weight 0..256
    MP_Params params;
    TaskFuncParams task;
};
// One job serves every call. The next call clears and refills it, and by then the bands are done,
// because MP_MT_RunRectBands waits for them.
GeometryJob g_Geometry;

void geometryRows(TaskFuncParams tp)
{
    const GeometryJob& j = *static_cast<const GeometryJob*>(tp.job);
    const int rw = j.rect.width(), rh = j.rect.height();
    // Blending needs both a row and prepared sets that report geometry_needed; a row without them
    // only dims the picture.
    const bool withSets = j.withRow && j.params.geometry_needed != 0;
    // keep + v is 256, and with the >> 17 below each channel ends in 0..127. Example: v 128,
    // sample 65535 and opacity 1 give (128 x 65535 + 128 x 65535) >> 17 = 127.
    const int keep = 256 - j.v;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int m = y - j.rect.top;
        const float sy = samplePosY(m, rh, j.imageHeight);
        std::uint32_t* d = j.view + static_cast<std::size_t>(y) * j.viewWidth;
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const int k = x - j.rect.left;
            int c[3];
            MP_SampleRGB16BilinearInt(samplePosX(k, rw, j.imageWidth), sy, j.imageWidth, j.imageHeight, j.image, &c[0],
                                      &c[1], &c[2]);
            // Without a row, each channel is the high byte of its 16-bit sample.
            if (!j.withRow) {
                for (int& v : c)
                    v >>= 8;
            } else if (withSets) {
                const float g = MP_calcGeometryMethodOpacity(k, m, rw, rh, 0, &j.params);
                // The opacity is truncated into 0..65535 before weighting, so out-of-range results
                // clamp.
                const int e = j.v * MP_TruncToInt(g * 65535.0f, 0, 65535);
                for (int& v : c)
                    v = (keep * v + e) >> 17;
            } else {
                // With a row but no active sets, only the picture's share remains: at v 256 the
                // rectangle is black.
                for (int& v : c)
                    v = (keep * v) >> 17;
            }
            d[x] = MP_RGBPixel(c[0], c[1], c[2]);
        }
    }
}

struct SlotJob {
    std::uint32_t* view;
    int viewWidth;
    TextureSlot slot;
    MP_FitRect rect;
    TaskFuncParams task;
};
SlotJob g_Slot;

void slotRows(TaskFuncParams tp)
{
    const SlotJob& j = *static_cast<const SlotJob*>(tp.job);
    const int rw = j.rect.width(), rh = j.rect.height();
    const int sw = j.slot.width, sh = j.slot.height;
    // The caller lets only 3 or 6 bytes per pixel through, so anything but 3 is 16-bit RGB.
    const bool bytes8 = j.slot.bytesPerPixel == 3;
    const auto* p8 = j.slot.pixels;
    const auto* p16 = reinterpret_cast<const std::uint16_t*>(j.slot.pixels);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float sy = samplePosY(y - j.rect.top, rh, sh);
        std::uint32_t* d = j.view + static_cast<std::size_t>(y) * j.viewWidth;
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const float sx = samplePosX(x - j.rect.left, rw, sw);
            if (j.slot.kind == 0) {
                const int s = bytes8 ? MP_SampleRGB24GreenBilinear(sx, sy, sw, sh, p8)
                                     : MP_SampleRGB16GreenBilinearInt(sx, sy, sw, sh, p16);
                d[x] = MP_GreyPixel(s >> 8);
                continue;
            }
            int r, g, b;
            if (bytes8)
                MP_tex2D8intClip(sx, sy, sw, sh, p8, &r, &g, &b);
            else
                MP_tex2D16intClipInt(sx, sy, sw, sh, p16, &r, &g, &b);
            // Kind 1 turns pixels with red and blue of at least 65280 and green exactly 0 into a
            // checkerboard of 8-pixel squares fixed to view coordinates; for example, x 3, y 10
            // lies on the 0x4F square. Other pixels show their high bytes.
            if (j.slot.kind == 1) {
                if (r >= 65280 && g == 0 && b >= 65280)  // the magenta transparency key
                    d[x] = MP_GreyPixel(((x & 15) < 8) == ((y & 15) < 8) ? 0x2F : 0x4F);
                else
                    d[x] = MP_RGBPixel(r >> 8, g >> 8, b >> 8);
            } else if (j.slot.kind == 2) {
                // Kind 2 compresses each channel around mid-grey: 0 gives 63, 32768 gives 127 and
                // 65535 gives 191.
                d[x] = MP_RGBPixel((r + 32767) >> 9, (g + 32767) >> 9, (b + 32767) >> 9);
            } else {
                // Kind 3 shows the mean of red and green as grey in 0..255; blue is not read.
                d[x] = MP_GreyPixel((r + g) >> 9);
            }
        }
    }
}

// Per channel: half the pixel plus half the colour, opaque.
inline std::uint32_t mixHalf(std::uint32_t pixel, int colour)
{
    // Each channel is halved before adding, so the sum is at most 254 and never carries into the
    // next byte.
    std::uint32_t out = 0xFF000000u;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const std::uint32_t v = ((pixel >> shift) & 0xFFu) >> 1;
        const std::uint32_t c = (static_cast<std::uint32_t>(colour) >> shift & 0xFFu) >> 1;
        out += (v + c) << shift;
    }
    return out;
}

// The mask drops the bit each channel receives from the one above it, and alpha is forced to
// opaque.
inline std::uint32_t halved(std::uint32_t pixel) { return 0xFF000000u | ((pixel >> 1) & 0x7F7F7Fu); }

void drawCentreLine(std::uint32_t* view, int width, int height, int rowLength)
{
    const int bright = MP_UI_GetFrameColor(2);
    // The line sits in column width / 2 (column 2 of a 5-wide view). It blends half into the
    // existing pixel, so the pixels under it must be drawn first.
    const int x = width >> 1;
    for (int y = 0; y < height; ++y) {
        std::uint32_t& p = view[static_cast<std::size_t>(y) * rowLength + x];
        p = mixHalf(p, bright);
    }
}

bool splitSizesValid(int width, int height, int rowLength)
{
    return width > 0 && height > 0 && rowLength >= width;
}

// Column offset of the 1:1 crop.
int splitOffset(int imageSize, int viewSize, float position, float viewPart, int limitPart, int centreDivisor)
{
    // A picture smaller than the shown part is centred at a negative offset. In mode 0, a
    // 300-column picture in a 400-column view gives -50, so view columns 0..49 and 350..399 fall
    // outside it.
    if (imageSize < limitPart)
        return (imageSize - viewSize) / centreDivisor;
    // Otherwise the point at position (0..1 of the picture) lands at viewPart of the view, clamped
    // so the shown part stays inside the picture: 4000 columns, a 400 view and position 0.5 give
    // 2000 - 200 = 1800.
    int o = MP_TruncToInt(static_cast<float>(imageSize) * position - static_cast<float>(viewSize) * viewPart, -(1 << 30),
                          1 << 30);
    if (o < 0)
        o = 0;
    if (o > imageSize - limitPart)
        o = imageSize - limitPart;
    return o;
}

} // namespace

int MP_UI_CalcGeometryPreview(int viewWidth, int viewHeight, std::uint32_t* view, int imageWidth, int imageHeight,
                              const std::uint16_t* image, const float* geometryRow, int floatCount, float opacity)
{
    if (MP_RenderEngineBusy() || !view || !image)
        return 0;
    MP_FitRect rect;
    if (!MP_LetterboxRect(viewWidth, viewHeight, imageWidth, imageHeight, &rect))
        return 0;
    MP_FillOutsideRect(view, viewWidth, viewHeight, rect, MP_BackgroundPixel());

    GeometryJob& j = g_Geometry;
    // Clearing the job zeroes every parameter set, so floats past the copied count read as 0.
    std::memset(&j, 0, sizeof(j));
    if (geometryRow && floatCount > 0) {
        // One geometry row holds 256 floats; a longer count would run into the next rows.
        const int n = std::min(floatCount, MP_MAX_PARAMETERSETS);
        std::memcpy(j.params.p[0], geometryRow, static_cast<std::size_t>(n) * sizeof(float));
    }
    // A non-null row with a count of 0 still counts as a row, with all its values zero.
    j.withRow = geometryRow != nullptr;
    if (j.withRow)
        MP_MT_PrepareGeometrySets(rect.width(), rect.height(), 0, &j.params);
    j.view = view;
    j.viewWidth = viewWidth;
    j.image = image;
    j.imageWidth = imageWidth;
    j.imageHeight = imageHeight;
    j.rect = rect;
    // For example, opacity 0.5 becomes weight 128.
    j.v = MP_TruncToInt(MP_clamp(opacity, 0.0f, 1.0f) * 256.0f, 0, 256);
    j.task.job = &j;
    j.task.params = &j.params;
    MP_MT_RunRectBands(geometryRows, &j.task, rect.top, rect.bottom, MP_RenderWorkerCount());
    return 1;
}

int MP_UI_CalcPictureSlotPreview(int viewWidth, int viewHeight, std::uint32_t* view, int slotIndex)
{
    const TextureSlot slot = MP_GetTextureSlot(slotIndex);
    if (!view || !slot.pixels || MP_RenderEngineBusy())
        return 0;
    // Only 8-bit and 16-bit RGB slots have a known layout.
    if (slot.bytesPerPixel != 3 && slot.bytesPerPixel != 6)
        return 0;
    MP_FitRect rect;
    if (!MP_LetterboxRect(viewWidth, viewHeight, slot.width, slot.height, &rect))
        return 0;
    MP_FillOutsideRect(view, viewWidth, viewHeight, rect, MP_BackgroundPixel());
    // Unknown kinds keep the letterbox but leave the rectangle's pixels untouched, and the call
    // still returns 1.
    if (slot.kind < 0 || slot.kind > 3)
        return 1;
    SlotJob& j = g_Slot;
    j = SlotJob{};
    j.view = view;
    j.viewWidth = viewWidth;
    j.slot = slot;
    j.rect = rect;
    j.task.job = &j;
    MP_MT_RunRectBands(slotRows, &j.task, rect.top, rect.bottom, MP_RenderWorkerCount());
    return 1;
}

int MP_UI_ClearSplitPreview(std::uint32_t* view, int width, int height, int rowLength)
{
    if (!view)
        return MP_ZEROPOINTER;
    if (!splitSizesValid(width, height, rowLength))
        return 0;
    const std::uint32_t bg = MP_BackgroundPixel();
    // Only columns 0..width-1 of each row are painted; the rest of rowLength is left as it was.
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = view + static_cast<std::size_t>(y) * rowLength;
        for (int x = 0; x < width; ++x)
            row[x] = bg;
    }
    drawCentreLine(view, width, height, rowLength);
    return 0;
}

int MP_UI_CalcSplitPreview(std::uint32_t* view, int viewWidth, int viewHeight, int rowLength, float positionX,
                           float positionY, int imageWidth, int imageHeight, const std::uint16_t* before,
                           const std::uint16_t* after, int mode, int frame)
{
    if (!view)
        return MP_ZEROPOINTER;
    // Only modes 0 and 1 read the pictures. Other modes keep the view's pixels and go straight to
    // the border, line and frame.
    const bool drawPicture = mode == 0 || mode == 1;
    if (drawPicture && (!before || !after))
        return MP_ZEROPOINTER;
    if (!splitSizesValid(viewWidth, viewHeight, rowLength))
        return 0;
    const int h = viewWidth >> 1;
    if (drawPicture && imageWidth > 0 && imageHeight > 0) {
        // Mode 1 shows two halves of viewWidth / 2 from the same offset: 4000 columns, a 400 view
        // and position 0.5 give 1900, so both halves show columns 1900..2099.
        const int ox = mode == 0 ? splitOffset(imageWidth, viewWidth, positionX, 0.5f, viewWidth, 2)
                                 : splitOffset(imageWidth, viewWidth, positionX, 0.25f, viewWidth / 2, 4);
        const int oy = splitOffset(imageHeight, viewHeight, positionY, 0.5f, viewHeight, 2);
        for (int i = 0; i < viewHeight; ++i) {
            std::uint32_t* d = view + static_cast<std::size_t>(i) * rowLength;
            const int sy = oy + i;
            for (int jx = 0; jx < viewWidth; ++jx) {
                const bool left = jx < h;
                const int sx = left || mode == 0 ? ox + jx : ox + jx - h;
                if (sy < 0 || sy >= imageHeight || sx < 0 || sx >= imageWidth) {
                    // Pixels outside the picture are black with alpha 0x3F. halved sets alpha to
                    // 0xFF, so the border pass makes the edge ones opaque.
                    d[jx] = 0x3F000000u;
                    continue;
                }
                // Interleaved RGB16 with three samples a pixel: the left half reads before, the
                // right half after.
                const std::uint16_t* p = (left ? before : after) + (static_cast<std::size_t>(sy) * imageWidth + sx) * 3;
                d[jx] = MP_RGBPixel(p[0] >> 8, p[1] >> 8, p[2] >> 8);
            }
        }
    }
    // Border: halved outer columns, then rows; the corners are halved twice.
    for (int y = 0; y < viewHeight; ++y) {
        std::uint32_t* row = view + static_cast<std::size_t>(y) * rowLength;
        row[0] = halved(row[0]);
        if (viewWidth > 1)
            row[viewWidth - 1] = halved(row[viewWidth - 1]);
    }
    // Row 0 and the last row. The break keeps a one-row view from being halved twice.
    for (int y : {0, viewHeight - 1}) {
        if (y == viewHeight - 1 && viewHeight == 1)
            break;
        std::uint32_t* row = view + static_cast<std::size_t>(y) * rowLength;
        for (int x = 0; x < viewWidth; ++x)
            row[x] = halved(row[x]);
    }
    drawCentreLine(view, viewWidth, viewHeight, rowLength);
    if (frame) {
        const std::uint32_t fc = 0xFF000000u | (static_cast<std::uint32_t>(MP_UI_GetFrameColor(3)) & 0xFFFFFFu);
        for (int y = 0; y < viewHeight; ++y) {
            std::uint32_t* row = view + static_cast<std::size_t>(y) * rowLength;
            // The dashes fill a 3-pixel strip on each side: rows 0..2 and the last three in full,
            // elsewhere only columns 0..2 and the last three.
            const bool edgeRow = y < 3 || y >= viewHeight - 3;
            for (int x = 0; x < viewWidth; ++x) {
                if (!edgeRow && x >= 3 && x < viewWidth - 3) {
                    // The loop's ++x then lands on viewWidth - 3, the first column of the right
                    // strip.
                    x = viewWidth - 4;  // jump to the right strip
                    continue;
                }
                // Four pixels on and four off, shifted by one per row, so the dashes run
                // diagonally.
                if ((x + y) % 8 < 4)
                    row[x] = fc;
            }
        }
    }
    // 0 is returned after drawing and also for invalid sizes; only a null view or a needed null
    // picture returns MP_ZEROPOINTER.
    return 0;
}
