#pragma once
// Pieces shared by the letterboxed previews, the view renderers and the panorama view: the
// letterbox rule, the background pixel, the row bands of a fitted rectangle and the busy check.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// A fitted rectangle in view pixels: left and top inclusive, right and bottom exclusive.
struct MP_FitRect {
    int left;
    int top;
    int right;
    int bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The letterbox rule in int: the picture fills the height when its fitted width fits the view,
// otherwise the width. False (rect untouched) for a size that is not positive.
bool MP_LetterboxRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, MP_FitRect* rect);

// Opaque display pixels: grey g in every channel, three 8-bit channels, the high bytes of an
// RGB16 pixel.
inline std::uint32_t MP_GreyPixel(int g) { return 0xFF000000u | static_cast<std::uint32_t>(g) * 0x010101u; }
inline std::uint32_t MP_RGBPixel(int r, int g, int b)
{
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8
           | static_cast<std::uint32_t>(b);
}
inline std::uint32_t MP_HighBytesPixel(const std::uint16_t* p) { return MP_RGBPixel(p[0] >> 8, p[1] >> 8, p[2] >> 8); }

// 0xFF000000 | the engine's background colour.
std::uint32_t MP_BackgroundPixel();

// Fills what lies outside the rectangle: the rows above top, the columns left of left and from
// right on in rows top .. bottom - 1, and the rows from bottom on.
void MP_FillOutsideRect(std::uint32_t* view, int viewWidth, int viewHeight, const MP_FitRect& rect,
                        std::uint32_t pixel);

// Rows top .. bottom - 1 cut into `bands` bands; band i ends at min(bottom, top + i x rows / bands).
// Every band is started on group 0, empty or not, and the call waits for all of them.
void MP_MT_RunRectBands(MP_TaskFunc fn, const TaskFuncParams* tp, int top, int bottom, int bands);

// Worker count of the renderers, at least 1.
int MP_RenderWorkerCount();

// True while an operator run holds the engine or a calculation (merge, chain) runs: the
// renderers that take the task pool or the engine's shared tables then leave their output alone.
bool MP_RenderEngineBusy();

// Fills the engine-wide MP_IntTable with the gamma curve: entry i = trunc(pow(i / 65535, gamma) x 65535).
void MP_FillGammaIntTable(float gamma);
