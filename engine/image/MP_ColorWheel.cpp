// Colour wheel of the colour pickers, its inverse lookup and its pictures.

#include "engine/image/MP_WidgetGraphics.h"

#include "engine/core/MP_Types.h"
#include "engine/image/MP_WidgetPicture.h"

#include <cmath>
#include <numbers>

using namespace MP_ImageUtil;

// Maps a point of the unit square onto the wheel. The centre (0.5, 0.5) is white. The distance r
// from the centre is 1 at 0.5 away; it is the saturation, and 1 - r is the value, so colours
// darken to black at the rim. The hue comes from the angle and becomes RGB through the six-sector
// HSV formula.
void MP_GetColorWheelRGB(float x, float y, float* red, float* green, float* blue)
{
    const float dx = (x - 0.5f) * 2.0f;
    const float dy = (y - 0.5f) * 2.0f;
    const float r = sqrtf(dx * dx + dy * dy);
    float cr = 0.0f, cg = 0.0f, cb = 0.0f;
    if (!(r <= 1.0f)) {
        // Outside the disc (or not a number): black.
    } else if (r == 0.0f) {
        // The centre is handled on its own because atan2(0, 0) gives no hue; s = 0 and v = 1 would
        // give white anyway.
        cr = cg = cb = 1.0f;
    } else {
        // Red at the top; the hue grows clockwise on screen.
        float h = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * (180.0 / std::numbers::pi)) + 90.0f;
        // Wraps the hue into 0..360. Example: straight above the centre dx = 0 and dy = -1, atan2
        // gives -90 degrees, so h = 0 (red); straight to the right gives h = 90.
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        const float s = r;
        const float v = 1.0f - r;
        const float h60 = h / 60.0f;
        // The sector index is held to 0..5, so a hue that rounds up to 360 still lands in a valid
        // case.
        const int i = MP_TruncToInt(floorf(h60), 0, 5);
        const float f = h60 - static_cast<float>(i);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - f * s);
        const float t = v * (1.0f - (1.0f - f) * s);
        switch (i) {
        case 0: cr = v; cg = t; cb = p; break;
        case 1: cr = q; cg = v; cb = p; break;
        case 2: cr = p; cg = v; cb = t; break;
        case 3: cr = p; cg = q; cb = v; break;
        case 4: cr = t; cg = p; cb = v; break;
        default: cr = v; cg = p; cb = q; break;
        }
    }
    // Each output pointer may be null; that channel is then not written.
    if (red)
        *red = cr;
    if (green)
        *green = cg;
    if (blue)
        *blue = cb;
}

namespace {

// Keeps the tested grid point whose wheel colour is nearest the target by squared RGB distance.
// The start value 1e8 makes the first test always win, and on a tie the earlier point is kept.
struct WheelSearch {
    float red, green, blue;
    float best = 1e8f;
    int bx = 128;
    int by = 128;

    void test(int ix, int iy)
    {
        float r, g, b;
        MP_GetColorWheelRGB(static_cast<float>(ix) / 256.0f, static_cast<float>(iy) / 256.0f, &r, &g, &b);
        const float d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        if (d < best) {
            best = d;
            bx = ix;
            by = iy;
        }
    }
};

} // namespace

void MP_FindColorWheelPosition(float red, float green, float blue, float* x, float* y)
{
    // Scans coarsely every 4 units over 0..252 (64 x 64 points), then every unit within 4 of the
    // best point, clamped to 0..255. The result is in 1/256 units, so a best of 128 gives 0.5.
    WheelSearch s{red, green, blue};
    for (int iy = 0; iy <= 252; iy += 4)
        for (int ix = 0; ix <= 252; ix += 4)
            s.test(ix, iy);
    const int cx = s.bx;
    const int cy = s.by;
    const int x0 = MP_clampInt(cx - 4, 0, 255), x1 = MP_clampInt(cx + 4, 0, 255);
    const int y0 = MP_clampInt(cy - 4, 0, 255), y1 = MP_clampInt(cy + 4, 0, 255);
    for (int iy = y0; iy <= y1; ++iy)
        for (int ix = x0; ix <= x1; ++ix)
            s.test(ix, iy);
    if (x)
        *x = static_cast<float>(s.bx) / 256.0f;
    if (y)
        *y = static_cast<float>(s.by) / 256.0f;
}

namespace {

// Rejects a null picture or a size the picture cannot hold. It then fills each pixel with the
// wheel colour at (x / W, y / H), so the wheel spans the whole picture.
template <typename PixelOf>
int drawWheel(std::uint32_t* picture, int W, int H, int S, PixelOf pixelOf)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (!MP_PictureFits(W, H, S))
        return MP_BADSIZE;
    for (int y = 0; y < H; ++y) {
        std::uint32_t* row = MP_PicturePixel(picture, S, 0, y);
        const float py = static_cast<float>(y) / static_cast<float>(H);
        for (int x = 0; x < W; ++x) {
            float r, g, b;
            MP_GetColorWheelRGB(static_cast<float>(x) / static_cast<float>(W), py, &r, &g, &b);
            row[x] = pixelOf(r, g, b);
        }
    }
    return MP_SUCCESS;
}

} // namespace

int MP_UI_DrawColorWheel(std::uint32_t* picture, int W, int H, int S)
{
    return drawWheel(picture, W, H, S, [](float r, float g, float b) { return MP_OpaqueRGB(r, g, b); });
}

int MP_UI_DrawColorWheelLuminance(std::uint32_t* picture, int W, int H, int S, float wR, float wG, float wB)
{
    return drawWheel(picture, W, H, S, [=](float r, float g, float b) {
        // The weighted sum of the channels is scaled to 0..255, clamped there and painted as a
        // grey pixel.
        return MP_GreyPixel(MP_TruncToInt((r * wR + g * wG + b * wB) * 255.0f, 0, 255));
    });
}
