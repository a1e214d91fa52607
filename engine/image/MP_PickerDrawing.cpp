// The RGB16 drawing functions of the position picker: dotted lines, handles, grid and curve view.

#include "engine/image/MP_PositionPicker.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Longest line drawn; beyond it the dot positions lose their float precision.
constexpr float kMaxLineLength = 16777216.0f;

// The stride is counted in pixels, and the arithmetic is done in size_t so that y x stride cannot
// overflow int. Callers must keep x and y inside the picture.
inline std::uint16_t* pixelAt(std::uint16_t* picture, int stride, int x, int y)
{
    return picture + (static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)) * 3;
}

inline bool inside(int x, int y, int W, int H) { return x >= 0 && y >= 0 && x < W && y < H; }

inline std::uint16_t channel16(int v) { return static_cast<std::uint16_t>(MP_clampInt(v, 0, 65535)); }

// Plain writes the colour to one pixel per dot. Blended mixes it in by alpha. Thick writes a 3 x 3
// square around each dot.
enum class Pen { Plain, Blended, Thick };

// Walks the dots of a line and paints each with the pen.
void dottedLine(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                int blue, float alpha, Pen pen)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float L = MP_sqrt(dx * dx + dy * dy);
    // A NaN or infinite start, or a NaN or infinite end (which makes L non-finite), draws nothing.
    // So does a line longer than kMaxLineLength.
    if (!std::isfinite(L) || !std::isfinite(x0) || !std::isfinite(y0) || L > kMaxLineLength)
        return;
    // A zero-length line still draws one dot, at (x0, y0), because dx and dy are zero. Setting L
    // to 1 also avoids a division by zero.
    if (L <= 0.0f)
        L = 1.0f;
    // Dots sit at the midpoints i + 0.5. A length of 10.7 gives 10 dots, at t = 0.5 through 9.5,
    // so the exact end point is never drawn.
    const int count = static_cast<int>(L);
    const std::uint16_t colour[3] = {channel16(red), channel16(green), channel16(blue)};
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) + 0.5f;
        // Clamping to -2..W+1 keeps far-off positions in int range while leaving them outside the
        // picture. A Thick square centred on -2 or W+1 touches no pixel.
        const int px = MP_TruncToInt(x0 + dx / L * t, -2, W + 1);
        const int py = MP_TruncToInt(y0 + dy / L * t, -2, H + 1);
        // Thick tests each of its nine pixels on its own, so a dot just off the picture still
        // paints the part of its square that falls inside.
        if (pen == Pen::Thick) {
            for (int yy = py - 1; yy <= py + 1; ++yy)
                for (int xx = px - 1; xx <= px + 1; ++xx)
                    if (inside(xx, yy, W, H)) {
                        std::uint16_t* p = pixelAt(picture, W, xx, yy);
                        p[0] = colour[0];
                        p[1] = colour[1];
                        p[2] = colour[2];
                    }
            continue;
        }
        if (!inside(px, py, W, H))
            continue;
        std::uint16_t* p = pixelAt(picture, W, px, py);
        if (pen == Pen::Plain) {
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
        } else {
            for (int c = 0; c < 3; ++c)
                p[c] = MP_ClampU16(static_cast<float>(p[c]) * (1.0f - alpha) + static_cast<float>(colour[c]) * alpha);
        }
    }
}

// Handle centre one pixel inside the picture.
inline void clampHandleCentre(int& x, int& y, int W, int H)
{
    // The centre is moved to 1..W-2 so that a size-1 handle fits. For W = 2 the two tests conflict
    // and the later one wins, leaving x = 0.
    if (x <= 0)
        x = 1;
    if (x > W - 2)
        x = W - 2;
    if (y <= 0)
        y = 1;
    if (y > H - 2)
        y = H - 2;
}

// Visits the handle's pixels with their value (0x3FFF on the border, 0xFFFF inside).
template <typename Paint>
void handlePixels(int x, int y, int W, int H, int s, Paint paint)
{
    // A negative size draws nothing. Size 0 also draws nothing, because its only pixel counts as a
    // corner and is skipped.
    if (s < 0)
        return;
    clampHandleCentre(x, y, W, H);
    // Only the part of the square on the picture is visited, however large s is.
    const int dy0 = MP_max(-s, -y), dy1 = MP_min(s, H - 1 - y);
    const int dx0 = MP_max(-s, -x), dx1 = MP_min(s, W - 1 - x);
    for (int dy = dy0; dy <= dy1; ++dy)
        for (int dx = dx0; dx <= dx1; ++dx) {
            // The handle is a square of side 2s + 1 with its four corners left out. s = 2 paints
            // 21 pixels: 12 on the rim at 0x3FFF and 9 inside at 0xFFFF.
            const bool edgeX = dx == s || dx == -s;
            const bool edgeY = dy == s || dy == -s;
            if (edgeX && edgeY)
                continue;
            paint(x + dx, y + dy, (edgeX || edgeY) ? 0x3FFF : 0xFFFF);
        }
}

// A dotted grid line: the outer ones set to 0xBFFF, the inner ones lightened half-way.
inline void gridDot(std::uint16_t* p, bool outer)
{
    // An inner line moves each channel halfway toward about 0xBFFF: 0 becomes 24575, and 65535
    // becomes 57343.
    for (int c = 0; c < 3; ++c)
        p[c] = outer ? std::uint16_t(0xBFFF)
                     : static_cast<std::uint16_t>(static_cast<float>(p[c]) * 0.5f + 24575.625f);
}

} // namespace

int MP_DrawLineRGB16(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1, int red,
                     int green, int blue)
{
    if (!picture)
        return MP_ZEROPOINTER;
    dottedLine(picture, W, H, x0, y0, x1, y1, red, green, blue, 1.0f, Pen::Plain);
    return MP_SUCCESS;
}

int MP_DrawBlendedLineRGB16(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1, int red,
                            int green, int blue, float alpha)
{
    if (!picture)
        return MP_ZEROPOINTER;
    dottedLine(picture, W, H, x0, y0, x1, y1, red, green, blue, alpha, Pen::Blended);
    return MP_SUCCESS;
}

int MP_DrawThickLineRGB16(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1, int red,
                          int green, int blue)
{
    if (!picture)
        return MP_ZEROPOINTER;
    dottedLine(picture, W, H, x0, y0, x1, y1, red, green, blue, 1.0f, Pen::Thick);
    return MP_SUCCESS;
}

int MP_DrawPickerHandle(int x, int y, int W, int H, int stride, int s, std::uint16_t* picture)
{
    if (!picture)
        return MP_ZEROPOINTER;
    // The handle is drawn by stride, so a stride smaller than W paints nothing and still reports
    // success.
    if (stride < W)
        return MP_SUCCESS;
    handlePixels(x, y, W, H, s, [&](int px, int py, std::uint16_t value) {
        std::uint16_t* p = pixelAt(picture, stride, px, py);
        p[0] = p[1] = p[2] = value;
    });
    return MP_SUCCESS;
}

int MP_DrawPickerHandleBlended(int x, int y, int W, int H, int stride, int s, std::uint16_t* picture, float alpha)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (stride < W)
        return MP_SUCCESS;
    // Alpha becomes 0..256 in steps of 1/256. At 0.5 the weight is 128, so a rim value of 0x3FFF
    // over a black pixel gives 8191.
    const int o = MP_TruncToInt(alpha * 256.0f, 0, 256);
    handlePixels(x, y, W, H, s, [&](int px, int py, std::uint16_t value) {
        std::uint16_t* p = pixelAt(picture, stride, px, py);
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>((o * value + p[c] * (256 - o)) >> 8);
    });
    return MP_SUCCESS;
}

int MP_DrawGridRGB16(std::uint16_t* picture, int W, int H, int stride, int n)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (n <= 0 || W <= 0 || H <= 0 || stride < W)
        return MP_SUCCESS;
    // Draws n + 1 rows from the bottom up and n + 1 columns from the left, dotting every second
    // pixel. For H = 101 and n = 5, the rows are 100, 80, 60, 40, 20 and 0. A pixel on both a
    // dotted row and a dotted column is processed twice.
    const float hm1 = static_cast<float>(H - 1);
    const float wm1 = static_cast<float>(W - 1);
    const float parts = static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const float fi = static_cast<float>(i);
        const int row = MP_TruncToInt(hm1 - fi * hm1 / parts, 0, H - 1);
        const bool outerRow = row == 0 || row == H - 1;
        for (int x = 0; x < W; x += 2)
            gridDot(pixelAt(picture, stride, x, row), outerRow);
        const int column = MP_TruncToInt(fi * wm1 / parts, 0, W - 1);
        const bool outerColumn = column == 0 || column == W - 1;
        for (int y = 0; y < H; y += 2)
            gridDot(pixelAt(picture, stride, column, y), outerColumn);
    }
    return MP_SUCCESS;
}

int MP_DrawCurveView(std::uint16_t* picture, int W, int H, int stride, const float* points, int kind)
{
    if (!picture || !points)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0 || stride < W)
        return MP_BADSIZE;
    // Draws the grid first, then the curve, then the handles, so each layer stays visible over the
    // one before.
    MP_DrawGridRGB16(picture, W, H, stride, 5);
    const float* p = points;
    // Takes three samples per column: for W = 200 that is 600 samples, and i / 3 maps them to
    // columns 0..199.
    const int steps = 3 * W;
    for (int i = 0; i < steps; ++i) {
        // points holds six interleaved (x, y) pairs. The spline receives the six x values and then
        // the six y values.
        const float v = MP_cubicSpline(static_cast<float>(i) / static_cast<float>(steps), p[0], p[2], p[4], p[6],
                                       p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11], 0);
        int rgb[3] = {52000, 52000, 52000};
        // Values below 0 are drawn bluish, values above 1 reddish, and values in range light grey.
        if (v < 0.0f) {
            rgb[0] = 16000;
            rgb[1] = 16000;
            rgb[2] = 52000;
        } else if (v > 1.0f) {
            rgb[0] = 52000;
            rgb[1] = 22000;
            rgb[2] = 16000;
        }
        // Kinds 1 and 5 keep red at full and halve the other two channels. Kinds 2 and 6 keep
        // green, and kinds 3 and 7 keep blue. Any other kind keeps the colour unchanged.
        if (kind == 1 || kind == 5) {
            rgb[1] /= 2;
            rgb[2] /= 2;
        } else if (kind == 2 || kind == 6) {
            rgb[0] /= 2;
            rgb[2] /= 2;
        } else if (kind == 3 || kind == 7) {
            rgb[0] /= 2;
            rgb[1] /= 2;
        }
        // A NaN or far-off value lands on the first or last row.
        const int r = MP_clampInt(H - MP_TruncToInt(static_cast<float>(H) * v, -H, 2 * H), 0, H - 1);
        // The row is H - trunc(H x v). With H = 200, v = 0.5 gives row 100, v = 1 gives row 0, and
        // v = 0 gives 200, which is clamped to 199. The three-row stroke is clamped again, so at
        // the edges the same pixel is written more than once.
        const int column = MP_min(W - 1, i / 3);
        for (int rr = r - 1; rr <= r + 1; ++rr) {
            std::uint16_t* px = pixelAt(picture, stride, column, MP_clampInt(rr, 0, H - 1));
            px[0] = static_cast<std::uint16_t>(rgb[0]);
            px[1] = static_cast<std::uint16_t>(rgb[1]);
            px[2] = static_cast<std::uint16_t>(rgb[2]);
        }
    }
    const int s = MP_UI_GetPickerHandleSize();
    for (int k = 0; k < 6; ++k) {
        // Each handle's x comes from W x p[2k], and its y is measured up from the bottom.
        // handlePixels then moves the centre at least one pixel inside. The handles use the size
        // from MP_UI_GetPickerHandleSize and are drawn half-blended.
        const int hx = MP_TruncToInt(static_cast<float>(W) * p[2 * k], -1, W);
        const int hy = H - MP_TruncToInt(static_cast<float>(H) * p[2 * k + 1], -1, H + 1);
        MP_DrawPickerHandleBlended(hx, hy, W, H, stride, s, picture, 0.5f);
    }
    return MP_SUCCESS;
}
