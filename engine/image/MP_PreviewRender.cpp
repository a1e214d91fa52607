// Fit rectangles, the crop preview, the compare view and its luminance label.

#include "engine/image/MP_PreviewRender.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_RenderCommon.h"

#include <cmath>
#include <cstddef>
#include <new>

namespace {

// The rectangle l, t, r, b as fractions of the view, into whichever outputs were asked for.
void storeRelative(float l, float t, float r, float b, float vw, float vh, float* left, float* top, float* right,
                   float* bottom)
{
    // Each output is optional. Example: r = 300 in a 400-wide view stores 0.75.
    if (left)
        *left = l / vw;
    if (top)
        *top = t / vh;
    if (right)
        *right = r / vw;
    if (bottom)
        *bottom = b / vh;
}

// Marker flags by luminance index, shared by the compare view and the luminance label.
int g_MarkerTable[65536];

// A wide bound for MP_TruncToInt when a result may lie outside the view.
constexpr int kBig = 1 << 30;

// trunc(v + 0.5) for v >= 0, trunc(v - 0.5) below.
inline int roundAway(float v) { return v >= 0.0f ? MP_TruncToInt(v + 0.5f, -kBig, kBig) : MP_TruncToInt(v - 0.5f, -kBig, kBig); }

// The crop bounds cl, ct, cr and cb are exclusive, in view pixels. Only pixels strictly between
// them are shown in colour. The job lives in the single global g_Crop, and task.job points back to
// it.
struct CropJob {
    std::uint32_t* view;
    int viewWidth;
    const std::uint16_t* image;
    int imageWidth, imageHeight;
    MP_FitRect rect;
    int cl, ct, cr, cb;
    TaskFuncParams task;
};
CropJob g_Crop;

// Nearest-neighbour scaling of the rows given to this band. Example: rect height 200 and image
// height 1000 send row y - top = 50 to image row 250.
void cropRows(TaskFuncParams tp)
{
    const CropJob& j = *static_cast<const CropJob*>(tp.job);
    const float rw = static_cast<float>(j.rect.width());
    const float rh = static_cast<float>(j.rect.height());
    const float iw = static_cast<float>(j.imageWidth);
    const float ih = static_cast<float>(j.imageHeight);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int sy = MP_TruncToInt(static_cast<float>(y - j.rect.top) / rh * ih, 0, j.imageHeight - 1);
        const std::uint16_t* srow = j.image + static_cast<std::size_t>(sy) * j.imageWidth * 3;
        std::uint32_t* d = j.view + static_cast<std::size_t>(y) * j.viewWidth;
        const bool rowInside = j.ct < y && y < j.cb;
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const int sx = MP_TruncToInt(static_cast<float>(x - j.rect.left) / rw * iw, 0, j.imageWidth - 1);
            const std::uint16_t* p = srow + static_cast<std::size_t>(sx) * 3;
            if (rowInside && j.cl < x && x < j.cr) {
                d[x] = MP_HighBytesPixel(p);
            } else {
                // Outside the crop, the luminance of the high bytes, (r + 2g + b) / 4, is lifted
                // and halved into 16..143. White gives (255 + 32) >> 1 = 143.
                const int g = ((((p[0] >> 8) + 2 * (p[1] >> 8) + (p[2] >> 8)) >> 2) + 32) >> 1;
                d[x] = MP_GreyPixel(g);
            }
        }
    }
}

// split holds, for each view row, the column from which the right-hand image is shown.
struct CompareJob {
    std::uint32_t* view;
    int viewWidth;
    const std::uint16_t* leftImage;
    const std::uint16_t* rightImage;
    int leftGamma, rightGamma;
    int imageWidth, imageHeight;
    MP_FitRect rect;
    const int* split;
    int colour;
    TaskFuncParams task;
};
CompareJob g_Compare;

void compareRows(TaskFuncParams tp)
{
    const CompareJob& j = *static_cast<const CompareJob*>(tp.job);
    // f is the number of image pixels per view pixel across the rectangle.
    const float f = (1.0f / static_cast<float>(j.rect.width())) * static_cast<float>(j.imageWidth);
    const float rh = static_cast<float>(j.rect.height());
    const float ih = static_cast<float>(j.imageHeight);
    for (int r = tp.y0; r < tp.y1; ++r) {
        // The split is bound to left..right-1. Because only x < last shows the left image, the
        // last column of the rectangle always shows the right image.
        int last = j.split[r];
        if (last < j.rect.left)
            last = j.rect.left;
        if (last > j.rect.right - 1)
            last = j.rect.right - 1;
        const int sy = MP_TruncToInt(static_cast<float>(r - j.rect.top) / rh * ih, 0, j.imageHeight - 1);
        const std::size_t rowOffset = static_cast<std::size_t>(sy) * j.imageWidth * 3;
        std::uint32_t* d = j.view + static_cast<std::size_t>(r) * j.viewWidth;
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const bool onLeft = x < last;
            const std::uint16_t* img = onLeft ? j.leftImage : j.rightImage;
            const bool gamma = onLeft ? j.leftGamma != 0 : j.rightGamma != 0;
            const int sx = MP_TruncToInt(static_cast<float>(x - j.rect.left) * f, 0, j.imageWidth - 1);
            const std::uint16_t* p = img + rowOffset + static_cast<std::size_t>(sx) * 3;
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = (gamma ? MP_IntTable[p[k]] : p[k]) >> 8;
            // The marker luminance comes from the raw 16-bit values, taken before gamma.
            const int L = (p[0] + 2 * p[1] + p[2]) >> 2;
            // Marked luminance is inverted on two diagonal patterns, one every 4 pixels. In row 0,
            // that inverts columns 0, 4, ... and 2, 6, ...
            if (g_MarkerTable[L] && ((x & 3) == (r & 3) || ((x + r) & 3) == 2)) {
                for (int& v : c)
                    v = 255 - v;
            }
            if (j.colour)
                d[x] = 0xFF000000u | static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8
                       | static_cast<std::uint32_t>(c[2]);
            else
                d[x] = MP_GreyPixel((c[0] + c[1] + c[2]) / 3);
        }
    }
}

// Bound trunc(v x scale) of a marker value; NaN reads as 0.
inline int markerBound(float v, float scale) { return MP_TruncToInt(v * scale, -kBig, kBig); }

void fillCompareMarkers(float lo, float hi, int mode)
{
    const float band = 1.0f / 22.0f;
    const int loA = markerBound(lo - band, 65535.0f), loB = markerBound(lo + band, 65535.0f);
    const int hiA = markerBound(hi - band, 65535.0f), hiB = markerBound(hi + band, 65535.0f);
    const int l = markerBound(lo, 65535.0f), h = markerBound(hi, 65535.0f);
    for (int i = 0; i < 65536; ++i) {
        bool set = false;
        switch (mode) {
        case 1: set = (loA < i && i < loB) || (hiA < i && i < hiB); break;
        case 2: set = l <= i && i <= h; break;
        case 3: set = i <= l || i >= h; break;
        default: break;
        }
        g_MarkerTable[i] = set ? 1 : 0;
    }
}

// The label excludes the lower bound in modes 2 and 3, unlike the compare view.
void fillLabelMarkers(float lo, float hi, int mode)
{
    // The same bands on a 0..255 scale. Only the first 256 entries are rewritten. The compare view
    // refills all 65536 entries before each use.
    const float band = 1.0f / 22.0f;
    const int loA = markerBound(lo - band, 255.0f), loB = markerBound(lo + band, 255.0f);
    const int hiA = markerBound(hi - band, 255.0f), hiB = markerBound(hi + band, 255.0f);
    const int l = markerBound(lo, 255.0f), h = markerBound(hi, 255.0f);
    for (int i = 0; i < 256; ++i) {
        bool set = false;
        switch (mode) {
        case 1: set = (loA < i && i < loB) || (hiA < i && i < hiB); break;
        case 2: set = l < i && i <= h; break;
        case 3: set = i < l || i >= h; break;
        default: break;
        }
        g_MarkerTable[i] = set ? 1 : 0;
    }
}

} // namespace

// Gives the integer letterbox rectangle as fractions of the view. When MP_LetterboxRect fails, it
// returns 0 and leaves the outputs untouched.
int MP_UI_CalcFitRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                      float* right, float* bottom)
{
    MP_FitRect r;
    if (!MP_LetterboxRect(viewWidth, viewHeight, imageWidth, imageHeight, &r))
        return 0;
    storeRelative(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                  static_cast<float>(r.bottom), static_cast<float>(viewWidth), static_cast<float>(viewHeight), left,
                  top, right, bottom);
    return 1;
}

// The unrounded float version. Example: a 400 x 300 view and a 200 x 200 image give fw = 300, l =
// 50, r = 350, stored as 0.125, 0, 0.875, 1.
int MP_UI_CalcFitRectF(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                       float* right, float* bottom)
{
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return 0;
    const float vw = static_cast<float>(viewWidth), vh = static_cast<float>(viewHeight);
    const float fw = static_cast<float>(imageWidth) * vh / static_cast<float>(imageHeight);
    const float fh = vw * static_cast<float>(imageHeight) / static_cast<float>(imageWidth);
    float l, t, r, b;
    // When the fitted width fits the view, the picture is centred horizontally at full height.
    // Otherwise it is centred vertically at full width.
    if (vw >= fw) {
        l = (vw - fw) * 0.5f;
        if (l < 0.0f)
            l = 0.0f;
        r = l + fw;
        t = 0.0f;
        b = vh;
    } else {
        t = (vh - fh) * 0.5f;
        b = t + fh;
        l = 0.0f;
        r = vw;
    }
    l = MP_fmin(l, vw);
    r = MP_clamp(r, 0.0f, vw);
    t = MP_clamp(t, 0.0f, vh);
    b = MP_clamp(b, 0.0f, vh);
    storeRelative(l, t, r, b, vw, vh, left, top, right, bottom);
    return 1;
}

int MP_UI_CalcCropPreview(int viewWidth, int viewHeight, std::uint32_t* view, int imageWidth, int imageHeight,
                          const std::uint16_t* image, float cropLeft, float cropTop, float cropRight,
                          float cropBottom, float* left, float* top, float* right, float* bottom)
{
    // Only left, top and right must be non-null for measure-only. In that mode nothing is drawn
    // and the busy check is skipped, but view and image must still be non-null.
    const bool measureOnly = left && top && right;
    MP_FitRect rect;
    if (!view || !image || (!measureOnly && MP_RenderEngineBusy())
        || !MP_LetterboxRect(viewWidth, viewHeight, imageWidth, imageHeight, &rect)) {
        // On failure, each output that was given reads -1.
        for (float* p : {left, top, right, bottom})
            if (p)
                *p = -1.0f;
        return 0;
    }
    if (!measureOnly) {
        const std::size_t n = static_cast<std::size_t>(viewWidth) * viewHeight;
        const std::uint32_t bg = MP_BackgroundPixel();
        for (std::size_t i = 0; i < n; ++i)
            view[i] = bg;
        // Width minus 1 lets a crop fraction of 1 reach the last column.
        const float rw1 = static_cast<float>(rect.width() - 1), rh1 = static_cast<float>(rect.height() - 1);
        CropJob& j = g_Crop;
        j = CropJob{};
        j.view = view;
        j.viewWidth = viewWidth;
        j.image = image;
        j.imageWidth = imageWidth;
        j.imageHeight = imageHeight;
        j.rect = rect;
        // Example: rect.left = 0 and width 101, so rw1 = 100. cropLeft 0.2 gives cl = 20 and
        // cropRight 0.8 gives cr = 80, so columns 21..79 are shown in colour. Fractions at or past
        // one half move the bound one pixel outward.
        j.cl = rect.left + roundAway(rw1 * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
        j.ct = rect.top + roundAway(rh1 * cropTop) - (cropTop >= 0.5f ? 1 : 0);
        j.cr = rect.left + roundAway(rw1 * cropRight) + (cropRight <= 0.5f ? 1 : 0);
        j.cb = rect.top + roundAway(rh1 * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
        j.task.job = &j;
        // Rows rect.top..rect.bottom are split into bands over the render workers. Each band reads
        // g_Crop through task.job.
        MP_MT_RunRectBands(cropRows, &j.task, rect.top, rect.bottom, MP_RenderWorkerCount());
    }
    storeRelative(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
                  static_cast<float>(rect.bottom), static_cast<float>(viewWidth), static_cast<float>(viewHeight), left,
                  top, right, bottom);
    return 1;
}

int MP_UI_CalcCompareView(int viewWidth, int viewHeight, std::uint32_t* view, int imageWidth, int imageHeight,
                          const std::uint16_t* first, const std::uint16_t* second, int gammaFirst, int gammaSecond,
                          float x0, float y0, float x1, float y1, int swap, float markerLow, float markerHigh,
                          int markerMode, int colour)
{
    // The split line x0, y0 to x1, y1 is given in fractions of the fitted rectangle. The first
    // image is on the left unless swap is set.
    if (!view || !first || !second || viewHeight <= 0 || MP_RenderEngineBusy())
        return 0;
    // Indexed by view row. Only the rows of the rectangle are filled and read.
    int* split = new (std::nothrow) int[static_cast<std::size_t>(viewHeight)];
    if (!split)
        return 0;
    MP_FitRect rect;
    if (!MP_LetterboxRect(viewWidth, viewHeight, imageWidth, imageHeight, &rect)) {
        delete[] split;
        return 0;
    }
    float xt = x0, yt = y0, xb = x1, yb = y1;
    // The endpoints are ordered so that (xt, yt) is the upper one.
    if (y0 > y1) {
        xt = x1;
        yt = y1;
        xb = x0;
        yb = y0;
    }
    MP_FillOutsideRect(view, viewWidth, viewHeight, rect, MP_BackgroundPixel());

    const int rw1 = rect.width() - 1, rh1 = rect.height() - 1;
    const int Xt = rect.left + MP_TruncToInt(static_cast<float>(rw1) * xt, -kBig, kBig);
    const int Xb = rect.left + MP_TruncToInt(static_cast<float>(rw1) * xb, -kBig, kBig);
    const int Yt = rect.top + MP_TruncToInt(static_cast<float>(rh1) * yt, -kBig, kBig);
    const int Yb = rect.top + MP_TruncToInt(static_cast<float>(rh1) * yb, -kBig, kBig);
    // A nearly horizontal line shows the left image above Yt (split at the right edge) and the
    // right image from Yt down.
    if (MP_fabs(yb - yt) <= 0.01f) {
        for (int r = rect.top; r < rect.bottom; ++r)
            split[r] = r < Yt ? rect.right : rect.left;
    } else if (MP_fabs(xb - xt) <= 0.01f) {
        for (int r = rect.top; r < rect.bottom; ++r)
            split[r] = Xt;
    } else {
        // Interpolates with t = 0 at Yt and t = 1 at Yb - 1, and extrapolates beyond them.
        // Example: Yt = 0, Yb = 11, Xt = 0, Xb = 100 give d = 10, and row 5 splits at 50.
        const std::int64_t d = static_cast<std::int64_t>(Yb) - Yt - 1;
        const float s = d > 0 ? 1.0f / static_cast<float>(d) : 1.0f;
        for (int r = rect.top; r < rect.bottom; ++r) {
            const float t = static_cast<float>(r - Yt) * s;
            split[r] = MP_TruncToInt((1.0f - t) * static_cast<float>(Xt) + t * static_cast<float>(Xb), -kBig, kBig);
        }
    }

    // The marker table must be filled before the bands run, since compareRows reads it.
    fillCompareMarkers(markerLow, markerHigh, markerMode);
    if (gammaFirst || gammaSecond)
        MP_FillGammaIntTable(MP_UI_GetGamma());

    CompareJob& j = g_Compare;
    j = CompareJob{};
    j.view = view;
    j.viewWidth = viewWidth;
    j.leftImage = swap ? second : first;
    j.rightImage = swap ? first : second;
    j.leftGamma = swap ? gammaSecond : gammaFirst;
    j.rightGamma = swap ? gammaFirst : gammaSecond;
    j.imageWidth = imageWidth;
    j.imageHeight = imageHeight;
    j.rect = rect;
    j.split = split;
    j.colour = colour;
    j.task.job = &j;
    MP_MT_RunRectBands(compareRows, &j.task, rect.top, rect.bottom, MP_RenderWorkerCount());
    delete[] split;
    return 1;
}

int MP_UI_DrawLuminanceLabel(int width, int height, std::uint32_t* buffer, float markerLow, float markerHigh,
                             int markerMode, int hatchPhase)
{
    if (!buffer || width <= 0 || height <= 0)
        return 0;
    fillLabelMarkers(markerLow, markerHigh, markerMode);
    const float tickStep = static_cast<float>(width) / 11.0f;
    const std::size_t w = static_cast<std::size_t>(width);
    for (int i = 0; i < width; ++i) {
        // A grey ramp of 0..255 across the width. The product is taken in 64 bits.
        const int c = static_cast<int>(static_cast<std::int64_t>(i) * 255 / width);
        // With no markers, the ramp is squeezed into 63..126. Example: c = 255 gives 126.
        const int e = markerMode == 0 ? (c >> 2) + 63 : c;
        int f = e;
        if (i > 0 && i < width - 1) {
            for (int k = 1; k <= 10; ++k) {
                if (i == static_cast<int>(static_cast<float>(k) * tickStep)) {
                    // Tick grey runs against the ramp: c = 0 gives 151 and c = 255 gives 24.
                    f = (303 - c) >> 1;
                    break;
                }
            }
        }
        // A marked column mixes f with the inverse ramp at 176/256 and 80/256. An unmarked one
        // uses e for its hatch pixels.
        const int h = g_MarkerTable[c] ? (176 * f + 80 * (255 - c)) >> 8 : e;
        const int a = i % 6;
        // The two hatch positions run in opposite directions: i = 0 gives a = 0 and b = 4, and i =
        // 1 gives a = 1 and b = 3.
        const int b = 5 - (i + 1) % 6;
        for (int row = 0; row < height; ++row) {
            // The phase may run in either direction; its position is taken modulo 6.
            const int p = static_cast<int>(((static_cast<std::int64_t>(hatchPhase) + row) % 6 + 6) % 6);
            buffer[static_cast<std::size_t>(row) * w + i] = MP_GreyPixel(p == a || p == b ? h : f);
        }
    }
    return 1;
}
