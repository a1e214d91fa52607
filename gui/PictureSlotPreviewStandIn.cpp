// Stand-in until the engine's own slot preview is linked in: a nearest-neighbour letterbox of the
// slot's picture, one thread, no kinds.
#include "gui/PictureSlotPreview.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"

#include <cstring>

int MP_UI_CalcPictureSlotPreview(int viewWidth, int viewHeight, std::uint32_t *view, int slotIndex)
{
    // A null or empty view, or an index outside the slots, is rejected before the slot is read.
    if (!view || viewWidth <= 0 || viewHeight <= 0 || slotIndex < 0 || slotIndex >= MP_TEXTURE_SLOTS)
        return 0;
    const TextureSlot slot = MP_GetTextureSlot(slotIndex);
    // Only 3-byte (8-bit RGB) and 6-byte (16-bit RGB) pixels are converted; any other layout
    // returns 0 and leaves the view untouched.
    if (!slot.pixels || slot.width <= 0 || slot.height <= 0 || (slot.bytesPerPixel != 3 && slot.bytesPerPixel != 6))
        return 0;
    // The background is forced opaque, and only the low 24 bits of the setting are kept.
    const std::uint32_t background = 0xFF000000u | (std::uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    // Fit the picture into the view keeping its aspect ratio.
    int w = viewWidth, h = int(std::int64_t(viewWidth) * slot.height / slot.width);
    // The height fitted to the width overflows the view, so the height is fitted instead. A
    // 400x300 view with a 1000x1000 picture gives h = 400 > 300, so h = 300 and w = 300.
    if (h > viewHeight) {
        h = viewHeight;
        w = int(std::int64_t(viewHeight) * slot.width / slot.height);
    }
    // Centres the picture. In that example x0 = 50 and y0 = 0, which leaves bars 50 pixels wide on
    // both sides.
    const int x0 = (viewWidth - w) / 2, y0 = (viewHeight - h) / 2;
    for (int y = 0; y < viewHeight; ++y) {
        for (int x = 0; x < viewWidth; ++x) {
            std::uint32_t pixel = background;
            if (x >= x0 && x < x0 + w && y >= y0 && y < y0 + h) {
                // Nearest source pixel by integer scaling. Because x - x0 stays below w, sx stays
                // below slot.width.
                const int sx = int(std::int64_t(x - x0) * slot.width / w);
                const int sy = int(std::int64_t(y - y0) * slot.height / h);
                const unsigned char *p =
                    slot.pixels + (std::int64_t(sy) * slot.width + sx) * slot.bytesPerPixel;
                std::uint32_t c[3];
                for (int k = 0; k < 3; ++k) {
                    if (slot.bytesPerPixel == 6) {
                        std::uint16_t v;
                        std::memcpy(&v, p + 2 * k, 2);
                        c[k] = v >> 8; // a 16-bit channel gives its high byte
                    } else {
                        c[k] = p[k];
                    }
                }
                pixel = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
            }
            // Every view pixel is written, the background bars included.
            view[std::int64_t(y) * viewWidth + x] = pixel;
        }
    }
    return 1;
}
