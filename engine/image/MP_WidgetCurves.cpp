// Curve pictures, the temperature bar, the line of dots and the interface-style colour field.

#include "engine/image/MP_WidgetGraphics.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_WidgetPicture.h"

#include <cmath>
#include <cstdlib>

using namespace MP_ImageUtil;

// Places n dots at the midpoints k = i + 0.5 of each unit step along the segment, so the line is
// dotted, not joined. Example (0,0) to (3,4) with H >= 5: len 5, step (0.6, 0.8), n 5, dots at
// (0,0), (0,1), (1,2), (2,2), (2,3).
int MP_DrawLineARGB32(std::uint32_t* picture, int S, int W, int H, float x0, float y0, float x1, float y1,
                      int red, int green, int blue)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (!MP_PictureFits(W, H, S))
        return MP_BADSIZE;
    float len = sqrtf((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // A zero-length segment takes len 1, so the divisions stay finite and the step is (0, 0): one
    // dot lands at trunc(x0), trunc(y0).
    if (!(len > 0.0f))
        len = 1.0f;
    const float ux = (x1 - x0) / len;
    const float uy = (y1 - y0) / len;
    // The dot count is capped at H whatever the direction, so a horizontal line longer than H
    // stops after H dots.
    const int n = MP_TruncToInt(len, 0, H);
    const std::uint32_t colour = 0xFF000000u + static_cast<std::uint32_t>(MP_clampInt(red, 0, 255)) * 65536u
                                 + static_cast<std::uint32_t>(MP_clampInt(green, 0, 255)) * 256u
                                 + static_cast<std::uint32_t>(MP_clampInt(blue, 0, 255));
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) + 0.5f;
        // -1 and W (or H) stand for every point off the picture.
        const int px = MP_TruncToInt(x0 + k * ux, -1, W);
        const int py = MP_TruncToInt(y0 + k * uy, -1, H);
        if (px >= 0 && px < W && py >= 0 && py < H)
            *MP_PicturePixel(picture, S, px, py) = colour;
    }
    return MP_SUCCESS;
}

// The grid marks quarters of both axes, five dotted lines each way with dots on every second
// pixel. The curve is a logistic over t = -5..5, rescaled so its ends touch the bottom and the
// top.
int MP_UI_DrawSigmoidCurve(std::uint32_t* picture, int W, int H, int S, float a)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (!MP_PictureFits(W, H, S))
        return MP_BADSIZE;
    MP_FillPicture(picture, W, H, S, 0xFF000000u | (static_cast<std::uint32_t>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu));

    const std::uint32_t grid = 0xFF808080u;
    const float hm1 = static_cast<float>(H - 1);
    const float wm1 = static_cast<float>(W - 1);
    for (int i = 0; i <= 4; ++i) {
        const int y = MP_TruncToInt(hm1 - static_cast<float>(i) * hm1 * 0.25f, 0, H - 1);
        for (int x = 0; x < W; x += 2)
            *MP_PicturePixel(picture, S, x, y) = grid;
    }
    for (int i = 0; i <= 4; ++i) {
        const int x = MP_TruncToInt(static_cast<float>(i) * wm1 * 0.25f, 0, W - 1);
        for (int y = 0; y < H; y += 2)
            *MP_PicturePixel(picture, S, x, y) = grid;
    }

    // Steepness k grows with the distance of a from 0.5: 0.1 at a = 0.5, 0.8 at a = 0 or 1. h
    // moves the midpoint, from 1.732 at a = 0 down to 0.01 at a = 1.
    const float k = MP_fabs(a - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float h = 1.732f - 1.722f * a;
    const float lo = 1.0f / (MP_exp(5.0f * k) * h + 1.0f);
    const float hi = 1.0f / (MP_exp(-5.0f * k) * h + 1.0f);
    for (int x = 0; x < W; ++x) {
        const float t = (static_cast<float>(x) / wm1) * 10.0f - 5.0f;
        const float s = 1.0f / (MP_exp(-t * k) * h + 1.0f);
        const float v = (s - lo) / (hi - lo);
        // The column is trunc(v x H) high. With H 100 and v 0.42, top is 58 and rows 58..99 are
        // filled. A column below one pixel draws nothing. The grey rises from 0 to 255 left to
        // right.
        const int top = H - MP_TruncToInt(v * static_cast<float>(H), 0, H);
        if (top < H)
            MP_FillColumnFrom(picture, H, S, x, top,
                              MP_GreyPixel(MP_TruncToInt(static_cast<float>(x) / static_cast<float>(W) * 255.0f, 0, 255)));
    }
    return MP_SUCCESS;
}

// Each row's half-width is hw (1 - t^(2/a))^(a/2), where t is the distance from the middle row in
// units of hh. a = 1 gives an ellipse and a = 2 a diamond. Example W 100, H 60, a 1, y 45: t 0.5,
// d 43.3, pixels 7..92.
int MP_UI_DrawQualityCurve(std::uint32_t* picture, int W, int H, int S, float a)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (!MP_PictureFits(W, H, S))
        return MP_BADSIZE;
    MP_FillPicture(picture, W, H, S, 0xFF2E2E2Eu);
    const std::uint32_t white = 0xFFFFFFFFu;
    const int hw = W / 2;
    const int hh = H / 2;
    const double ad = static_cast<double>(a);
    for (int y = 0; y < H; ++y) {
        const float t = static_cast<float>(std::abs(y - hh)) / static_cast<float>(hh);
        const double d = static_cast<double>(hw) * std::pow(1.0 - std::pow(static_cast<double>(t), 2.0 / ad), ad / 2.0);
        const int half = MP_TruncToInt(static_cast<float>(d), 0, hw);
        std::uint32_t* row = MP_PicturePixel(picture, S, 0, y);
        for (int x = hw - half; x < hw + half; ++x)
            row[x] = white;
    }
    for (int y = 0; y < H; ++y)
        *MP_PicturePixel(picture, S, hw, y) = white;
    if (W >= 2) {
        std::uint32_t* row = MP_PicturePixel(picture, S, 0, hh);
        for (int x = 0; x <= W - 2; ++x)
            row[x] = white;
    }
    return MP_SUCCESS;
}

// Column x has b = x / W and a grey ramp b^p x H high from the bottom, shaded by b. Example p 2, W
// = H = 100, x 50: b^2 is 0.25, top 75, rows 75..99 grey 127.
int MP_UI_DrawOptimizeCurve(std::uint32_t* picture, int W, int H, int S, float p)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (!MP_PictureFits(W, H, S))
        return MP_BADSIZE;
    MP_FillPicture(picture, W, H, S, 0xFF2E2E2Eu);
    for (int x = 0; x < W; ++x) {
        const float b = static_cast<float>(x) / static_cast<float>(W);
        const int top = MP_TruncToInt((1.0f - MP_pow(b, p)) * static_cast<float>(H), 0, H);
        if (top < H)
            MP_FillColumnFrom(picture, H, S, x, top, MP_GreyPixel(MP_TruncToInt(b * 255.0f, 0, 255)));
    }
    return MP_SUCCESS;
}

float MP_UI_DrawColorTemperatureBar(std::uint32_t* picture, int W, int H, int S, float kelvinLeft,
                                    float kelvinRight, float m)
{
    if (!picture)
        return -2.0f;
    // Worked out before the size check, so a bad size still returns it. Example 2000..10000 K with
    // m 0.25 gives 4000.
    const float result = kelvinLeft + (kelvinRight - kelvinLeft) * m;
    if (!MP_PictureFits(W, H, S))
        return result;
    // Columns below -3 are off the picture together with their lightened neighbours.
    const int mc = MP_TruncToInt(static_cast<float>(W) * m, -4, W - 1);
    for (int x = 0; x < W; ++x) {
        const float kelvin = static_cast<float>(x) / static_cast<float>(W) * (kelvinRight - kelvinLeft) + kelvinLeft;
        float c[3];
        MP_ColorTemperatureToRGB(kelvin, &c[0], &c[1], &c[2]);
        // The marker column is inverted. The two columns left of it are averaged with 0.7 and the
        // two right of it with 0.3. With W 200 and m 0.25: column 50 is inverted, 48..49 move
        // toward 0.7 and 51..52 toward 0.3.
        for (float& v : c) {
            if (x == mc)
                v = 1.0f - v;
            else if (x == mc - 2 || x == mc - 1)
                v = (v + 0.7f) / 2.0f;
            else if (x == mc + 1 || x == mc + 2)
                v = (v + 0.3f) / 2.0f;
        }
        MP_FillColumnFrom(picture, H, S, x, 0, MP_OpaqueRGB(c[0], c[1], c[2]));
    }
    return result;
}

namespace {

// Hue segments red, yellow, green, cyan, blue, magenta, red, in 256ths.
const float kStyleRed[7] = {100, 100, 54, 54, 54, 100, 100};
const float kStyleGreen[7] = {54, 100, 100, 100, 54, 54, 54};
const float kStyleBlue[7] = {54, 54, 54, 100, 100, 100, 54};

// Field colour at (px, py), fractions of the field: the muted hue at the top fades to grey 0.4.
void styleColour(float px, float py, bool bright, float c[3])
{
    const float u = px * 6.0f;
    // The clamp keeps k + 1 inside the seven entries. Callers pass px below 1, so f stays in 0..1.
    const int k = MP_TruncToInt(u, 0, 5);
    const float f = u - static_cast<float>(k);
    const float* tables[3] = {kStyleRed, kStyleGreen, kStyleBlue};
    for (int ch = 0; ch < 3; ++ch) {
        const float v = (tables[ch][k] * (1.0f - f) + tables[ch][k + 1] * f) / 256.0f;
        float value = v * (1.0f - py) + 0.4f * py;
        if (bright)
            value *= 1.9f;
        c[ch] = value;
    }
}

} // namespace

int MP_UI_DrawStyleSelectPreview(std::uint32_t* picture, int W, int H, int S, float markerX, float markerY,
                                 bool bright)
{
    const int outside = 0x5F5F5F;
    if (!picture || !MP_PictureFits(W, H, S))
        return outside;
    const float fw = static_cast<float>(W);
    const float fh = static_cast<float>(H);
    for (int y = 0; y < H; ++y) {
        std::uint32_t* row = MP_PicturePixel(picture, S, 0, y);
        const float py = static_cast<float>(y) / fh;
        for (int x = 0; x < W; ++x) {
            float c[3];
            styleColour(static_cast<float>(x) / fw, py, bright, c);
            row[x] = MP_OpaqueRGB(c[0], c[1], c[2]);
        }
    }
    // A centre beyond these limits leaves the whole 7 x 7 marker off the picture.
    const int mx = MP_TruncToInt(fw * markerX, -4, W + 3);
    const int my = MP_TruncToInt(fh * markerY, -4, H + 3);
    int result = outside;
    if (mx >= 0 && mx < W && my >= 0 && my < H) {
        float c[3];
        styleColour(static_cast<float>(mx) / fw, static_cast<float>(my) / fh, bright, c);
        // Taken from the marker's integer position, so it equals the field pixel under the marker
        // centre before the marker covers it.
        result = static_cast<int>(MP_OpaqueRGB(c[0], c[1], c[2]) & 0xFFFFFFu);
    }
    const std::uint32_t ring = MP_OpaqueRGB(0.1f, 0.1f, 0.1f);
    const std::uint32_t inner = MP_OpaqueRGB(0.9f, 0.9f, 0.9f);
    // A dark one-pixel ring around a light 5 x 5 inside. Pixels off the picture are skipped, so a
    // centre near an edge draws a partial marker.
    for (int y = my - 3; y <= my + 3; ++y) {
        if (y < 0 || y >= H)
            continue;
        for (int x = mx - 3; x <= mx + 3; ++x) {
            if (x < 0 || x >= W)
                continue;
            const bool edge = std::abs(x - mx) == 3 || std::abs(y - my) == 3;
            *MP_PicturePixel(picture, S, x, y) = edge ? ring : inner;
        }
    }
    return result;
}

// Tries every grid cell by the sum of absolute channel differences, with the target scaled by 256
// like the tables. Strict < keeps the first of equal cells, top row first. Field values and the
// target both stay below 1, so any cell beats the start 100. (0.5, 0.5) comes only from an empty
// grid.
void MP_UI_FindStyleSelectPosition(int W, int H, int colour, bool bright, float* x, float* y)
{
    if (!x || !y)
        return;
    const float target[3] = {static_cast<float>((colour >> 16) & 0xFF) / 256.0f,
                             static_cast<float>((colour >> 8) & 0xFF) / 256.0f,
                             static_cast<float>(colour & 0xFF) / 256.0f};
    float best = 100.0f;
    float bx = 0.5f;
    float by = 0.5f;
    for (int i = 0; i < H; ++i) {
        const float py = static_cast<float>(i) / static_cast<float>(H);
        for (int j = 0; j < W; ++j) {
            const float px = static_cast<float>(j) / static_cast<float>(W);
            float c[3];
            styleColour(px, py, bright, c);
            const float d = MP_fabs(c[0] - target[0]) + MP_fabs(c[1] - target[1]) + MP_fabs(c[2] - target[2]);
            if (d < best) {
                best = d;
                bx = px;
                by = py;
            }
        }
    }
    *x = bx;
    *y = by;
}
