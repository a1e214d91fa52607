// The position picker's view: built in RGB16 in the engine's scratch buffer, then shown as ARGB32.

#include "engine/image/MP_PositionPicker.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Angle unit for marker style 1: spoke i sits at i x kPi / 32, so the 64 black spokes make a full
// turn.
constexpr float kPi = 3.1415927f;
constexpr int kLineGrey = 52000;
constexpr int kWhite = 0xFFFF;
constexpr int kBarRows = 12;
// A view pixel is painted with the colour-wheel colour when its x + y distance to any corner is at
// most 30, which gives a small triangle in each corner.
constexpr int kCornerReach = 30;

// A W x H RGB16 picture whose stride is W, plus the handle size; every drawing step in this file
// goes through one View.
struct View {
    std::uint16_t* pixels;
    int W;
    int H;
    int handleSize;

    // There is no bounds check, so x and y must lie inside the view. Example: W = 100, (2, 1)
    // gives an offset of (100 + 2) x 3 = 306 values.
    std::uint16_t* at(int x, int y) const
    {
        return pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x)) * 3;
    }
    void set(int x, int y, int r, int g, int b) const
    {
        std::uint16_t* p = at(x, y);
        p[0] = static_cast<std::uint16_t>(r);
        p[1] = static_cast<std::uint16_t>(g);
        p[2] = static_cast<std::uint16_t>(b);
    }
};

// Truncates a view coordinate with the bounds -1 and size handed to MP_TruncToInt before it
// reaches the handle function.
inline int pixelIndex(float v, int size) { return MP_TruncToInt(v, -1, size); }

void handleAt(const View& v, float x, float y)
{
    // The stride passed is W, the same as the view width.
    MP_DrawPickerHandle(pixelIndex(x, v.W), pixelIndex(y, v.H), v.W, v.H, v.W, v.handleSize, v.pixels);
}

void crossAndHandle(const View& v, float cx, float cy)
{
    // A white cross with 8-pixel arms, drawn before the handle so that the handle lies on top.
    MP_DrawLineRGB16(v.pixels, v.W, v.H, cx, cy - 8.0f, cx, cy + 8.0f, kWhite, kWhite, kWhite);
    MP_DrawLineRGB16(v.pixels, v.W, v.H, cx - 8.0f, cy, cx + 8.0f, cy, kWhite, kWhite, kWhite);
    handleAt(v, cx, cy);
}

// A whole engine picture scaled over the view.
void drawPicture(const View& v, const std::uint16_t* picture, int size)
{
    const float s = static_cast<float>(size);
    // The source rectangle is the whole size x size picture, scaled onto the full W x H view.
    MP_ResampleRGB16(static_cast<float>(v.W), static_cast<float>(v.H), static_cast<float>(v.W), s, s, 0.0f, 0.0f, s,
                     s, picture, v.pixels);
}

void drawPoint(const View& v, const float* g, int markerStyle)
{
    // A grid of 4 parts goes down first, so every marker style draws over it.
    MP_DrawGridRGB16(v.pixels, v.W, v.H, v.W, 4);
    const float cx = static_cast<float>(v.W) * g[0];
    const float cy = static_cast<float>(v.H) * g[1];
    switch (markerStyle) {
    case 1:
        // Style 1 draws 64 black spokes from radius 9 to the centre, then 16 spokes in red and
        // green only (blue 0) every kPi / 8. The spoke ends are truncated to whole pixels, and the
        // early return leaves out the cross and the handle.
        for (int i = 0; i < 64; ++i) {
            const float a = static_cast<float>(i) * 0.03125f * kPi;
            MP_DrawLineRGB16(v.pixels, v.W, v.H, cx + static_cast<float>(static_cast<int>(9.0f * sinf(a))),
                             cy + static_cast<float>(static_cast<int>(9.0f * cosf(a))), cx, cy, 0, 0, 0);
        }
        for (int j = 0; j < 16; ++j) {
            const float a = static_cast<float>(j) * 0.125f * kPi;
            MP_DrawLineRGB16(v.pixels, v.W, v.H, cx + static_cast<float>(static_cast<int>(9.0f * sinf(a))),
                             cy + static_cast<float>(static_cast<int>(9.0f * cosf(a))), cx, cy, kWhite, kWhite, 0);
        }
        return;
    case 2:
        // Style 2 resamples the stored picture over the whole view, on top of the grid.
        drawPicture(v, MP_MandelbrotPicture, 250);
        break;
    case 3:
        // Style 3 draws a full-width thick grey line at the point's height.
        MP_DrawThickLineRGB16(v.pixels, v.W, v.H, 0.0f, cy, static_cast<float>(v.W), cy, kLineGrey, kLineGrey,
                              kLineGrey);
        break;
    default:
        break;
    }
    crossAndHandle(v, cx, cy);
}

void drawLine(const View& v, const float* g)
{
    MP_DrawGridRGB16(v.pixels, v.W, v.H, v.W, 4);
    const float fW = static_cast<float>(v.W);
    const float fH = static_cast<float>(v.H);
    const float x0 = fW * g[0], y0 = fH * g[1];
    const float x1 = fW * g[2], y1 = fH * g[3];
    const float dx = x1 - x0, dy = y1 - y0;
    // Equal points give an infinite factor; the line then draws nothing.
    const float k = 1000.0f / MP_sqrt(dx * dx + dy * dy);
    // Each end is pushed out by 1000 times the segment, so the line crosses the view. Example: a
    // 10-pixel segment gives k = 100, and each end moves 1000 pixels.
    MP_DrawThickLineRGB16(v.pixels, v.W, v.H, x0 - k * dx, y0 - k * dy, x1 + k * dx, y1 + k * dy, kLineGrey,
                          kLineGrey, kLineGrey);
    handleAt(v, x0, y0);
    handleAt(v, x1, y1);
}

// Reads six floats, the three corners, with no grid drawn underneath.
void drawTriangle(const View& v, const float* g)
{
    float px[3], py[3];
    for (int i = 0; i < 3; ++i) {
        px[i] = static_cast<float>(v.W) * g[2 * i];
        py[i] = static_cast<float>(v.H) * g[2 * i + 1];
    }
    for (int i = 0; i < 3; ++i) {
        // j wraps back to 0, so the third edge closes the triangle.
        const int j = (i + 1) % 3;
        MP_DrawLineRGB16(v.pixels, v.W, v.H, px[i], py[i], px[j], py[j], kLineGrey, kLineGrey, kLineGrey);
    }
    for (int i = 0; i < 3; ++i)
        handleAt(v, px[i], py[i]);
}

// Kinds 1 and 5 keep red full, 2 and 6 keep green, 3 and 7 keep blue. Every other kind leaves all
// three at 255.
void kindTint(int kind, int tint[3])
{
    tint[0] = tint[1] = tint[2] = 255;
    if (kind == 1 || kind == 5) {
        tint[1] = 96;
        tint[2] = 64;
    } else if (kind == 2 || kind == 6) {
        tint[0] = 96;
        tint[2] = 96;
    } else if (kind == 3 || kind == 7) {
        tint[0] = 96;
        tint[1] = 96;
    }
}

void drawCurve(const View& v, const float* g, int kind, bool diagonal)
{
    // The curve as a 256-entry table, then the view seen through it at most at half brightness.
    for (int i = 0; i < 256; ++i)
        MP_WorkTable[i] = MP_cubicSpline(static_cast<float>(i) / 255.0f, g[0], g[2], g[4], g[6], g[8], g[10], g[1],
                                         g[3], g[5], g[7], g[9], g[11], 1);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // The weights become 14-bit fixed point. Example: 0.25 x 16384 = 4096.
    const std::int64_t ir = MP_TruncToInt(16384.0f * wr, 0, 65536);
    const std::int64_t ig = MP_TruncToInt(16384.0f * wg, 0, 65536);
    const std::int64_t ib = MP_TruncToInt(16384.0f * wb, 0, 65536);
    const std::size_t count = static_cast<std::size_t>(v.W) * static_cast<std::size_t>(v.H);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t* p = v.pixels + 3 * i;
        // If all three channels are 40000 and the weights sum to exactly 16384, the result is
        // 40000.
        std::int64_t grey = (p[0] * ir + p[1] * ig + p[2] * ib) >> 14;
        // Weights summing above 1 would index past the table.
        if (grey > 65535)
            grey = 65535;
        const float gf = static_cast<float>(grey);
        const std::uint16_t value =
            MP_ClampU16((MP_WorkTable[grey >> 8] * 0.9f + gf * MP_INV65535 * 0.1f) * 32767.0f);
        p[0] = p[1] = p[2] = value;
    }

    int tint[3];
    kindTint(kind, tint);
    const float fW = static_cast<float>(v.W);
    for (int x = 0; x < v.W; ++x) {
        const float t = static_cast<float>(x) / fW;
        // Kinds above 3 use a squared ramp. At x = W / 2 that gives n = 16383 instead of 32767.
        const int n = kind > 3 ? static_cast<int>(t * t * 65535.0f) : static_cast<int>(t * 65535.0f);
        // The border and tick grey runs against the ramp: n = 0 gives 38911 and n = 65535 gives
        // 6144.
        const int grey = (77823 - n) >> 1;
        bool tick = false;
        // Only kinds 1 to 3 get the 10 ticks at k x W / 11. Example: W = 110 puts them at x = 10,
        // 20, ..., 100.
        if (kind <= 3)
            for (int k = 1; k <= 10 && !tick; ++k)
                tick = x == static_cast<int>(fW / 11.0f * static_cast<float>(k));
        for (int y = v.H - kBarRows; y < v.H; ++y) {
            // Rows above the top are skipped when H is less than 12.
            if (y < 0)
                continue;
            if (y == v.H - kBarRows || tick)
                v.set(x, y, grey, grey, grey);
            else
                v.set(x, y, (tint[0] * n) >> 8, (tint[1] * n) >> 8, (tint[2] * n) >> 8);
        }
    }

    // Runs from the bottom-left corner to the top-right corner at 40% opacity.
    if (diagonal)
        MP_DrawBlendedLineRGB16(v.pixels, v.W, v.H, 0.0f, static_cast<float>(v.H), fW, 0.0f, kWhite, kWhite, kWhite,
                                0.4f);
    // Drawn last, so the curve, grid and handles lie over the bar and the diagonal.
    MP_DrawCurveView(v.pixels, v.W, v.H, v.W, g, kind);
}

void drawColorWheel(const View& v, const float* g)
{
    drawPicture(v, MP_ColorWheelPicture, 80);
    // g[2], g[3] and g[4] hold the corner colour, stored through MP_StoreU16.
    const int r = MP_StoreU16(g[2]);
    const int gr = MP_StoreU16(g[3]);
    const int b = MP_StoreU16(g[4]);
    for (int y = 0; y < v.H; ++y) {
        const int top = y;
        const int bottom = v.H - 1 - y;
        for (int x = 0; x < v.W; ++x) {
            const int left = x;
            const int right = v.W - 1 - x;
            // Example with W = H = 100: pixel (10, 20) has left + top = 30, so it is painted.
            // Pixel (31, 0) is too far from every corner, so it is not.
            if (left + top <= kCornerReach || right + top <= kCornerReach || left + bottom <= kCornerReach ||
                right + bottom <= kCornerReach)
                v.set(x, y, r, gr, b);
        }
    }
    crossAndHandle(v, static_cast<float>(v.W) * g[0], static_cast<float>(v.H) * g[1]);
}

} // namespace

int MP_UI_DrawPositionPickerView(int sourceWidth, int sourceHeight, const std::uint16_t* source, int W, int H,
                                 std::uint32_t* output, const float* geometry, int backgroundRed,
                                 int backgroundGreen, int backgroundBlue, bool fillBackground, bool drawSource,
                                 bool pointMode, bool lineMode, bool triangleMode, bool curveMode,
                                 bool colorWheelMode, int markerStyle, int kind, bool diagonal)
{
    if (!output || !geometry)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_BADSIZE;
    // While an operator runs, the scratch buffer and the work table are its own (a repaint can
    // reach here through the progress channel's event processing). The view is only drawn
    // between runs; it does not take the engine, so it never makes an operator run fail.
    if (MP_IsEngineBusy())
        return MP_ENGINEBUSY;
    // Six bytes per pixel (three uint16). The product is taken in size_t, so large views do not
    // overflow int.
    const std::size_t bytes = static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 6;
    unsigned char* buffer = MP_GetBuffer(bytes);
    if (!buffer)
        return MP_ZEROPOINTER;
    // The buffer is zeroed, so the view is black when there is no background and no source.
    std::memset(buffer, 0, bytes);
    const View v{reinterpret_cast<std::uint16_t*>(buffer), W, H, MP_UI_GetPickerHandleSize()};

    if (fillBackground) {
        // Each background channel is bound to 0..65535 before it is stored as uint16.
        const int r = MP_clampInt(backgroundRed, 0, 65535);
        const int g = MP_clampInt(backgroundGreen, 0, 65535);
        const int b = MP_clampInt(backgroundBlue, 0, 65535);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                v.set(x, y, r, g, b);
    }
    // The source is resampled after the background, so it lies over it.
    if (drawSource && source && sourceWidth > 0 && sourceHeight > 0) {
        const float sw = static_cast<float>(sourceWidth);
        const float sh = static_cast<float>(sourceHeight);
        MP_ResampleRGB16(static_cast<float>(W), static_cast<float>(H), static_cast<float>(W), sw, sh, 0.0f, 0.0f, sw,
                         sh, source, v.pixels);
    }
    // Several modes may be on at once. Each one draws over the ones before it, in this order.
    if (pointMode)
        drawPoint(v, geometry, markerStyle);
    if (lineMode)
        drawLine(v, geometry);
    if (triangleMode)
        drawTriangle(v, geometry);
    if (curveMode)
        drawCurve(v, geometry, kind, diagonal);
    if (colorWheelMode)
        drawColorWheel(v, geometry);

    // Conversion to ARGB32 happens only after all the RGB16 drawing is done.
    MP_MT_RGB16ToARGB32(W, H, v.pixels, output);
    return MP_SUCCESS;
}
